#pragma once

// Each comparison pairs a benchmark of ours with a baseline: "<name>" and "<name>/baseline".
inline constexpr const char* kBaselineSuffix = "/baseline";
