#include "host/desktop/font_metrics.h"

#include "host/desktop/paint/typeface.h"

void UseFontMetrics() {
    TextMetrics::Use(paint::Typeface::Shared());
}
