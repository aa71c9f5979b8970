#pragma once
// Sequences of timed steps as C++20 coroutines:
//   eng::Task Run() { Step1(); co_await eng::Wait(1.0); Step2(); }
// Starting one (Scene::StartSequence) runs its first step before the call returns; the scene resumes
// it in the first frame whose time reaches the wait. A Task awaited from another Task runs as a
// sub-sequence of the same sequence. Stopping a sequence destroys its frames at the suspension point,
// so no later step runs and RAII guards in it clean up.
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace eng {

class Scene;

struct SequenceState {
  Scene* scene = nullptr;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;  // the innermost frame to resume
  double resumeAt = 0;
  long resumeFrame = 0;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
  bool hasOwner = false;
  std::weak_ptr<const void> ownerLifetime;
  std::exception_ptr error;
  std::string name;
};

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    SequenceState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      error = std::current_exception();
      if (!continuation && state != nullptr) state->error = error;
    }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a Task from another Task: run it to completion inside the same sequence.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) {
    handle_.promise().state = parent.promise().state;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Task(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace detail {
// Registers the innermost frame of the running sequence as waiting.
void SuspendFor(Task::Handle h, double seconds, bool nextFrameOnly);
}  // namespace detail

// Suspends until the first frame whose time is at or past now + seconds (never the same frame).
struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) { detail::SuspendFor(h, seconds, false); }
  void await_resume() const noexcept {}
};

// Suspends until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) { detail::SuspendFor(h, 0.0, true); }
  void await_resume() const noexcept {}
};

class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state_(std::move(s)) {}
  // Stops the sequence: no later step runs. Safe on a finished or empty handle.
  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<SequenceState> state_;
};

}  // namespace eng
