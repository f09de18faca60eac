#pragma once
// What a tool's operations reach Planora's tool services through: provider objects
// that the tool entry makes for one message and hands over. Items and modes count
// from 0 here; the implementations add 1 for Planora. Texts go to Planora counted.

#include <cstdint>

#include "PNFC/Math/PNLines.h"
#include "PNFC/Math/PNRectangle2D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PluginSupport {

// The tool's mode bar and message line; every message has one, as the application's action data.
class IToolModeBarProvider {
 public:
  virtual ~IToolModeBarProvider() = default;
  // State 0 disables the item, 1 enables it.
  virtual void SetItemState(int32_t item, int32_t state) = 0;
  virtual void SetMessageText(const TXString& text) = 0;
  // The mode chosen in the group; -1 when Planora cannot tell.
  virtual int32_t GetModeValue(int32_t group) = 0;
  virtual void SetModeValue(int32_t group, int32_t value) = 0;
  virtual void Selector1252(int32_t item, const TXString& text) = 0;
  virtual void Selector1253(int32_t item, int32_t value) = 0;
  virtual int32_t ServiceSlot1291(int32_t value) = 0;
};

// The mode bar while the tool builds it (set-up messages).
class IToolModeBarInitProvider : public IToolModeBarProvider {
 public:
  virtual void AddButton(int32_t resourceId) = 0;
  virtual void Selector36(int32_t value, bool flag) = 0;
  virtual void Selector1251(const TXString& text) = 0;
  // The icons are the resource IDs of the modes' icons, then zeros.
  virtual void AddModeGroup(int32_t group, int32_t modeCount, int32_t icon1, int32_t icon2, int32_t icon3,
                            int32_t icon4, int32_t icon5, int32_t icon6) = 0;
  virtual void Selector38(const TXString& text) = 0;
};

// Planora's status queries for the tool; each answer is passed back unchanged.
class IToolStatusProvider {
 public:
  virtual ~IToolStatusProvider() = default;
  virtual int32_t Selector644() = 0;
  virtual int32_t Selector645() = 0;
  virtual int32_t Selector648() = 0;
  virtual int32_t Selector649() = 0;
  virtual int32_t Selector647() = 0;
};

class IToolPropertiesProvider {
 public:
  virtual ~IToolPropertiesProvider() = default;
  virtual bool Selector870(int32_t a, int32_t b) = 0;
  virtual bool Selector871(int32_t a, int32_t b) = 0;
};

// The tool's feedback: shapes drawn at once, and a path of vertices drawn as straight
// pieces (curves and corner arcs flattened), in the plane or through a transform.
class IToolDrawProvider {
 public:
  virtual ~IToolDrawProvider() = default;
  virtual int32_t Selector652() = 0;
  virtual int32_t Selector650() = 0;
  virtual int32_t Selector651() = 0;
  virtual void DrawLine(const Math::PNLine2D& line) = 0;
  virtual void DrawLine3D(const Math::PNLine3D& line) = 0;
  virtual void DrawRect(const Math::PNRectangle2D& rect) = 0;
  virtual void DrawArc(const Math::PNArc2D& arc) = 0;
  virtual void DrawOval(const Math::PNRectangle2D& rect) = 0;
  virtual void ClearPath() = 0;
  virtual void AddCornerVertex(const Math::PNPoint2D& point) = 0;
  virtual void AddCurveVertex1(const Math::PNPoint2D& point) = 0;
  virtual void AddCurveVertex2(const Math::PNPoint2D& point) = 0;
  virtual void AddArcVertex(const Math::PNPoint2D& point, double radius) = 0;
  virtual void DrawPathWithTransform(const Math::PNTransformMatrix& transform) = 0;
  virtual void DrawPath() = 0;
  virtual int32_t Selector43(int32_t a, int32_t b) = 0;
  virtual int32_t Selector833(int32_t value) = 0;
  virtual int32_t Selector216(int32_t value) = 0;
  // The pen of feedback drawing; 0 takes Planora's default pen.
  virtual void SetDrawPreference251(int16_t pen) = 0;
  virtual void SetDrawPreference250(int32_t value) = 0;
};

class CModeBarProvider : public IToolModeBarProvider {
 public:
  void SetItemState(int32_t item, int32_t state) override;
  void SetMessageText(const TXString& text) override;
  int32_t GetModeValue(int32_t group) override;
  void SetModeValue(int32_t group, int32_t value) override;
  void Selector1252(int32_t item, const TXString& text) override;
  void Selector1253(int32_t item, int32_t value) override;
  int32_t ServiceSlot1291(int32_t value) override;
};

class CModeBarInitProvider : public IToolModeBarInitProvider {
 public:
  void SetItemState(int32_t item, int32_t state) override { bar_.SetItemState(item, state); }
  void SetMessageText(const TXString& text) override { bar_.SetMessageText(text); }
  int32_t GetModeValue(int32_t group) override { return bar_.GetModeValue(group); }
  void SetModeValue(int32_t group, int32_t value) override { bar_.SetModeValue(group, value); }
  void Selector1252(int32_t item, const TXString& text) override { bar_.Selector1252(item, text); }
  void Selector1253(int32_t item, int32_t value) override { bar_.Selector1253(item, value); }
  int32_t ServiceSlot1291(int32_t value) override { return bar_.ServiceSlot1291(value); }

  void AddButton(int32_t resourceId) override;
  void Selector36(int32_t value, bool flag) override;
  void Selector1251(const TXString& text) override;
  void AddModeGroup(int32_t group, int32_t modeCount, int32_t icon1, int32_t icon2, int32_t icon3, int32_t icon4,
                    int32_t icon5, int32_t icon6) override;
  void Selector38(const TXString& text) override;

 private:
  CModeBarProvider bar_;
};

class CStatusProvider : public IToolStatusProvider {
 public:
  int32_t Selector644() override;
  int32_t Selector645() override;
  int32_t Selector648() override;
  int32_t Selector649() override;
  int32_t Selector647() override;
};

class CToolPropertiesProvider : public IToolPropertiesProvider {
 public:
  explicit CToolPropertiesProvider(int32_t context) : context_(context) {}
  bool Selector870(int32_t a, int32_t b) override;
  bool Selector871(int32_t a, int32_t b) override;

 private:
  int32_t context_;
};

}  // namespace PNFC::PluginSupport
