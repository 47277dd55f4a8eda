// The error classes of the program. One base, so a handler's guard catches them all in one place.
#pragma once

#include <exception>
#include <string>

namespace terrak {

// What an error is, for a program that says it in words of its own rather than in the English
// message: a text a reader rejected, each floating-point fault, or anything else.
enum class ErrorKind {
  NotAnInteger,      // TextToInteger rejected the text
  NotARealNumber,    // TextToReal rejected the text
  InvalidOperation,  // EInvalidOp
  DivisionByZero,    // EZeroDivide
  Overflow,          // EOverflow
  Other,
};

class Exception : public std::exception {
 public:
  explicit Exception(std::string message, ErrorKind kind = ErrorKind::Other)
      : message_(std::move(message)), kind_(kind) {}
  const std::string& Message() const noexcept { return message_; }
  ErrorKind Kind() const noexcept { return kind_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
  ErrorKind kind_;
};

// A text that a reader rejects: the message quotes it, and Text() holds it alone.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  EConvertError(std::string message, ErrorKind kind, std::string text)
      : Exception(std::move(message), kind), text_(std::move(text)) {}
  const std::string& Text() const noexcept { return text_; }

 private:
  std::string text_;
};

class EExternal : public Exception {
 public:
  using Exception::Exception;
};

// A floating-point fault of the arithmetic.
class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation", ErrorKind::InvalidOperation) {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero", ErrorKind::DivisionByZero) {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow", ErrorKind::Overflow) {}
};

}  // namespace terrak
