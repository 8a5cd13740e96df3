#pragma once
// The eight looks of the 3D board.

#include "tools/images/rendu.h"

namespace images {

// Style n (1..8): 1 Classique, 2 Nuit, 3 Luxe, 4 Copacabana, 5 Ipanema, 6 Inferno, 7 Grand luxe,
// 8 Salvador da Bahia.
const Style& style(int n);

} // namespace images
