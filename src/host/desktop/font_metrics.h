#pragma once

/// Makes the canvas measure text with the real fonts. Needs neither a window nor GL.
/// Throws one plain sentence when the font is not installed.
void UseFontMetrics();
