#pragma once

// Everything that screens are made of. A header that only names these classes can declare them instead.

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/hit_test.h"
#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect.h"
#include "platform/canvas/root.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text_input.h"
#include "platform/scene.h"
