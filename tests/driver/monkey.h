#pragma once

class Driver;

/// Taps, double-taps and drags at random for that long, mostly on what can be tapped.
void RunMonkey(Driver& driver, double seconds);
