#pragma once

class Tfrmmain;

// The toolbar's view switching through the views in their order: power, power factor,
// three-phase, current harmonics, voltage harmonics, stored records. A step reopens the target
// view's table, shows its first record on the readout, makes the target's page active and sets
// the two buttons' hints and the status title. The display rotation starts again at every press.

// Next view (BitBtn9); on the stored-record view it only enables the previous button.
void BitBtn9Click(Tfrmmain& frmmain);
// Previous view (BitBtn10); on the power view it only enables the next button.
void BitBtn10Click(Tfrmmain& frmmain);
