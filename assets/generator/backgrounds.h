#pragma once
// Size of every background picture the generator draws.
constexpr int kBackgroundWidth = 1280;
constexpr int kBackgroundHeight = 960;
