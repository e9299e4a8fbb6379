#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A value was read as a type it is not (a strict cast failed).
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An enumeration or index value lies outside its allowed range.
class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// An operation needed an object that is absent.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Integer division or remainder by zero.
class DivideByZeroError : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

/// An operation that is not allowed in the current state (e.g. changing the tree while it is walked).
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Engine
