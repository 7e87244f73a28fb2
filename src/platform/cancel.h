#pragma once

#include <memory>

/// Ends the waits it is given to once its source is cancelled. A default token is never cancelled.
class CancelToken {
public:
    bool IsCancelled() const { return _cancelled && *_cancelled; }

private:
    friend class CancelSource;
    std::shared_ptr<bool> _cancelled;
};

class CancelSource {
public:
    CancelSource() = default;
    CancelSource(const CancelSource&) = delete;
    CancelSource& operator=(const CancelSource&) = delete;
    ~CancelSource() { Cancel(); }

    /// A token that the next Cancel or Renew cancels.
    CancelToken Token() {
        if (!_token._cancelled) _token._cancelled = std::make_shared<bool>(false);
        return _token;
    }

    /// Cancels the tokens handed out so far; later ones start fresh.
    void Cancel() {
        if (_token._cancelled) *_token._cancelled = true;
        _token = {};
    }

    /// For work that replaces earlier work: cancels that, and gives the new work's token.
    CancelToken Renew() {
        Cancel();
        return Token();
    }

private:
    CancelToken _token;
};
