#pragma once

// What a TluAnimationForm tells and asks its form. None of the messages has parameters.

#include "engine/api.h"
#include "host/ui/messages.h"

namespace lumora {

/// Posted when the form has become visible; the show effect plays after the form has seen it.
inline constexpr UINT CM_FINISHSHOWANIMATION = CM_BASE + 0x1B0;
/// Posted when the form has been hidden.
inline constexpr UINT CM_FINISHHIDEANIMATION = CM_BASE + 0x1B1;
/// Asks a form with a border, under desktop composition, whether the effect may play.
inline constexpr UINT CM_CANSTARTFORMANIMATION = CM_BASE + 0x1B2;
/// Sent when the form is about to be shown.
inline constexpr UINT CM_STARTFORMANIMATION = CM_BASE + 0x1B3;
/// Sent when the show effect has ended and its cover is gone.
inline constexpr UINT CM_STOPFORMANIMATION = CM_BASE + 0x1B4;

/// The answers to CM_CANSTARTFORMANIMATION. Any other counts as LU_STOPANIMATION.
inline constexpr LRESULT LU_STOPANIMATION = 0x3234;
inline constexpr LRESULT LU_CANANIMATION = 0x3235;

}  // namespace lumora
