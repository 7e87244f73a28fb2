#pragma once

#include "driver/arguments.h"

class Driver;
class Node;

/// Carries out the command that the line starts with, and adds what it has to tell to `answer`. Throws on failure.
void RunCommand(Driver& driver, Arguments& arguments, Node& answer);
