#pragma once
// A stand-in host set up as a module call would see it, for the layout model's tests:
// the callback is set, the serializer's byte order starts undecided, alerts and
// questions are recorded with their texts (questions answered as the test says), and
// string list 12000 holds the two default texts the model asks for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PNFC/Strings/TXString.h"
#include "planora/standin/Host.h"

namespace model_test {

// The entries of list 12000 that the stubbed resource service answers.
inline constexpr const char* kDefaultControlName = "Control";
inline constexpr const char* kDefaultDialogTitle = "New Dialog";

// The text with every byte, zero bytes included; compared with ==, letter case counts.
std::string Str(const TXString& text);

struct ShownAlert {
  std::string kind;  // "critical" or "question"
  std::string text;
  std::string advice = {};
};

// What the alert services were shown, in order.
std::vector<ShownAlert>& ShownAlerts();
// Planora's answer code for every question that follows (1 is the OK button).
void AnswerQuestionsWith(int32_t planoraAnswer);

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every numbered service call of one service, since the start of the test.
  std::vector<standin::RecordedCall> CallsOf(int32_t number) { return host_.Recorder().CallsOf(number); }

  standin::Host host_;
};

}  // namespace model_test
