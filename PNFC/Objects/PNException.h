#pragma once
// The framework's exception: a code and a message. The message is a constant text
// that the exception points to and never owns, so raising one needs no memory.

#include <cstdint>

namespace PNFC {

class PNException {
 public:
  PNException(int32_t code, const char* message);
  PNException(const PNException& other);
  PNException& operator=(const PNException& other) = default;
  virtual ~PNException();

  int32_t GetCode() const { return code_; }
  const char* GetMessage() const { return message_; }

 private:
  int32_t code_;
  const char* message_;
};

}  // namespace PNFC
