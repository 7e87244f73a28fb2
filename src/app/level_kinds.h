#pragma once

class LevelKinds;

/// Every kind of element that a level file can hold.
void RegisterLevelKinds(LevelKinds& kinds);
