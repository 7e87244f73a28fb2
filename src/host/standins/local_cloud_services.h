#pragma once

#include "platform/cloud_services.h"
#include "platform/task.h"

/// Stands in for the cloud platform: it calls nobody and has started a frame later.
class LocalCloudServices : public ICloudServices, public Tracked {
public:
    void Start(const std::string&, std::function<void(bool)> onDone) override { reportNextFrame(std::move(onDone)); }

private:
    Task reportNextFrame(std::function<void(bool)> onDone) {
        co_await NextFrame();
        onDone(true);
    }
};
