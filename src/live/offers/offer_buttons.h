#pragma once

class Button;

/// How the two buttons under any ad offer behave.
namespace offer_buttons {

/// Draws the eye to the button that takes the offer, until its object's tweens are killed.
void Breathe(Button& accept);
/// Leaves the button at scale 0 and deaf.
void Withhold(Button& decline);
/// Shows the button whole and taking taps at once.
void Offer(Button& decline);
/// The button shows and grows in after `delay` seconds, and takes taps once it is whole.
void RevealAfter(Button& decline, float delay);

}  // namespace offer_buttons
