#pragma once

/// Gives the running engine a local stand-in for every outside service. Nothing leaves the machine: ads are
/// placeholders, and events go to the journal.
void ProvideStandIns();
