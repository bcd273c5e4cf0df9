// The units and limits of a key's analog settings. Lengths of travel are in 0.01 mm.
#pragma once

#include <vok/keys/key_info.h>

#include <algorithm>
#include <array>

namespace Vok {

struct SwitchType {
  int max_travel;
  Gdiplus::ARGB color;
};

constexpr std::array<SwitchType, 7> MAX_TRAVEL_TABLE = {{
    {340, 0xFF30E27C},
    {350, 0xFF1EA05A},
    {340, 0xFF68C000},
    {340, 0xFF234510},
    {340, 0xFFE78721},
    {340, 0xFF00B089},
    {340, 0xFF3456E0},
}};

/// Millimetres per step of a rapid-trigger sensitivity, by precision index.
constexpr std::array<float, 3> RT_PRECISION_STEPS = {0.01f, 0.005f, 0.001f};

constexpr int kRapidTriggerModeBits = 0x0F;
constexpr int kHostModeBits = 0xF0;
/// The live travel of a key that is fully down.
constexpr int kFullLiveTravel = 40;

constexpr bool IsSwitchType(int type) {
  return type >= 0 && type < std::ssize(MAX_TRAVEL_TABLE);
}

constexpr int MaxTravel(int switch_type) {
  return MAX_TRAVEL_TABLE[IsSwitchType(switch_type) ? switch_type : 0].max_travel;
}

constexpr float TravelInMillimetres(int travel) {
  return static_cast<float>(travel * 0.01);
}

/// 0 for an unknown precision.
constexpr float SensitivityInMillimetres(int steps, int precision) {
  const bool known = precision >= 0 && precision < std::ssize(RT_PRECISION_STEPS);
  return known ? static_cast<float>(steps) * RT_PRECISION_STEPS[precision] : 0;
}

constexpr int CapSensitivity(int steps, int precision) {
  return std::min(steps, precision == 0 ? 220 : precision == 1 ? 440 : 500);
}

/// How much of a bar of `length` pixels a live travel fills.
constexpr int LiveTravelLength(int live_travel, int length) {
  return std::clamp(live_travel, 0, kFullLiveTravel) * length / kFullLiveTravel;
}

/// Where the bounds cross, the top one holds for a point above it.
constexpr int KeepBetween(int actuation, int top, int bottom) {
  return actuation < top ? top : std::min(actuation, bottom);
}

}  // namespace Vok
