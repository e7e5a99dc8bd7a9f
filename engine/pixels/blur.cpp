#include "engine/pixels/blur.h"
