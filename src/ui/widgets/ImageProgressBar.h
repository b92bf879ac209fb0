// Marks an image as a progress bar. It has no behaviour.
#pragma once

#include "foundation/Vocabulary.h"

class ImageProgressBar : public Component {};
