// The base element draws nothing: each kind of element knows how it is drawn.
#include "ZGraphicElement.h"

void ZGraphicElement::draw(ZGDevice&, const ZRectangle&) {}
