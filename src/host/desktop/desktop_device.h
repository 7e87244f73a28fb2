#pragma once

class Engine;

/// Gives the engine this computer's loudspeaker, rumble motor, browser, network state and culture. Call it once,
/// before the first scene loads. It starts and stops the parts of SDL that it uses, so the engine must be destroyed
/// before SDL_Quit.
void ProvideDesktopDevice(Engine& engine);
