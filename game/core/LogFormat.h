#pragma once
// Number and list formatting for the game's diagnostic lines, as players' bug reports quote
// them: floats in their shortest form ("0", "3.5", "0.8"), names joined by ", ".
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::string FormatFloat(float value);
// Whole numbers in digit groups, as prices and prizes show them: 2500 -> "2,500".
std::string GroupDigits(int value);
std::string JoinNames(const std::vector<std::string>& names);

}  // namespace game
