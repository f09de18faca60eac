#pragma once
// The root of the framework's classes that carry a virtual destructor and nothing
// else: it holds no data, so deriving from it only adds the table pointer.

class TDebugObject {
 public:
  TDebugObject() = default;
  TDebugObject(const TDebugObject&) = default;
  TDebugObject& operator=(const TDebugObject&) = default;
  virtual ~TDebugObject() = default;
};
