#include "Builder.h"
void Builder::skins() {}
