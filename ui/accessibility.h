// What a screen reader finds in the main window beyond Qt's own controls:
// the gauges as progress bars with their value, the status box as a status
// bar with its text, each high-score row as one line, the play area as one
// picture, and the LEVEL frame as the group of its options. Costs nothing
// until an assistive technology connects.
#pragma once

namespace vesk {

// Registers the interfaces with Qt once; later calls do nothing.
void InstallAccessibility();

}  // namespace vesk
