#pragma once

// Where a Maple device keeps the calibration of an output: the values (µA) measured at the
// 4 mA and 20 mA drive codes, which the output points save and the fixed output drives
// through. Taken from the current model when asked.
struct MapleOutputStore {
    int at4mA;
    int at20mA;

    // Output 1: 320 and 322. A single-output Aducm361 keeps its 4 mA value at 288, where the
    // two-output devices keep output 2's.
    static MapleOutputStore FirstOutput();
    // Output 2: 288 and 290.
    static MapleOutputStore SecondOutput();
};
