#pragma once

#include <memory>
#include <string>

/// A step of the review flow. It changes on the main thread.
struct ReviewOperation {
    bool IsDone = false;
    /// The name of the error code; empty when the step has succeeded.
    std::string Error;
    /// What a request yields and a launch needs.
    std::string Info;
};

/// A seam: the store's dialogue that asks for a rating. The store decides whether the player sees it.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchFlow(const std::string& info) = 0;
};
