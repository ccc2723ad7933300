#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::engine {

// The shared state of an operation that ends later (a download, a scene load): progress
// 0..1, then done with a result or an error text. The producer holds it to report; anyone
// may hold it to wait, poll or be called back; routines await it. Main thread only.
class AsyncOpBase {
public:
    virtual ~AsyncOpBase() = default;

    [[nodiscard]] float Progress() const { return progress_; }
    [[nodiscard]] bool IsDone() const { return done_; }
    [[nodiscard]] bool Failed() const { return done_ && !error_.empty(); }
    // Empty unless the operation failed.
    [[nodiscard]] const std::string& Error() const { return error_; }

    // Called once when the operation ends (at once when it already has).
    void OnDone(std::function<void()> callback) {
        if (done_) {
            callback();
        } else {
            callbacks_.push_back(std::move(callback));
        }
    }

    void ReportProgress(float progress) {
        if (!done_) {
            progress_ = progress < 0.0f ? 0.0f : progress > 1.0f ? 1.0f : progress;
        }
    }
    void Fail(std::string error) {
        if (error.empty()) {
            error = "failed";
        }
        Finish(std::move(error));
    }

protected:
    // Ends the operation; later ends are ignored, so a producer cannot report twice.
    bool Finish(std::string error) {
        if (done_) {
            return false;
        }
        done_ = true;
        error_ = std::move(error);
        if (error_.empty()) {
            progress_ = 1.0f;
        }
        auto callbacks = std::exchange(callbacks_, {});
        for (auto& callback : callbacks) {
            callback();
        }
        return true;
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
    std::string error_;
    std::vector<std::function<void()>> callbacks_;
};

template <class T>
class AsyncOp final : public AsyncOpBase {
public:
    // Present once the operation succeeded.
    [[nodiscard]] const std::optional<T>& Result() const { return result_; }

    void Succeed(T value) {
        if (!IsDone()) {
            result_ = std::move(value);
            Finish({});
        }
    }

private:
    std::optional<T> result_;
};

// An operation with nothing to hand back beyond success.
struct Nothing {};

template <class T>
using AsyncHandle = std::shared_ptr<AsyncOp<T>>;

template <class T>
AsyncHandle<T> MakeAsync() {
    return std::make_shared<AsyncOp<T>>();
}

} // namespace platform::engine
