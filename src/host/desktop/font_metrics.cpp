/*
 * Gives TextMetrics the shared typeface of each font in kFonts.
 */
#include "host/desktop/font_metrics.h"

#include "host/desktop/paint/typeface.h"

void UseFontMetrics() {
    for (const Font font : kFonts) TextMetrics::Use(font, paint::Typeface::Shared(font));
}
