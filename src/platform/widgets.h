#pragma once
// Every widget of the runtime, for screens that use many of them.
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/drag_area.h"
#include "platform/image.h"
#include "platform/particles.h"
#include "platform/scrollbar.h"
#include "platform/text_field.h"
#include "platform/text_label.h"
#include "platform/toggle.h"
