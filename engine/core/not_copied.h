#pragma once

namespace Engine {

/// Run-time state that belongs to one component alone, such as what a jet is spraying right now:
/// a copy of the component (by instantiation) starts from a fresh `T` instead of taking the
/// original's, so it can never remove or reuse what the original set up.
template <class T>
class NotCopied {
 public:
  NotCopied() = default;
  NotCopied(const NotCopied& /*other*/) {}
  NotCopied& operator=(const NotCopied& /*other*/) { return *this; }

  T& operator*() { return _value; }
  const T& operator*() const { return _value; }
  T* operator->() { return &_value; }
  const T* operator->() const { return &_value; }

 private:
  T _value{};
};

}  // namespace Engine
