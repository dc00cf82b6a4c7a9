#include "PseudoTerminal.h"

#include <cstdio>

// Placeholder until the simulator's engine exists: opens a line and prints its name.
int main()
{
    PseudoTerminal line;
    std::printf("%s\n", qPrintable(line.SlavePath()));
    return line.IsOpen() ? 0 : 1;
}
