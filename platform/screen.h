#pragma once

#include <QSize>
#include <optional>

// The screen's size in pixels: the primary screen's, unless a size was set (tests).
QSize ScreenSize();
void SetScreenSize(std::optional<QSize> size);
