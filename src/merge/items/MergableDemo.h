// The least that a new kind of item needs: with a class of its own it merges only with its like.
#pragma once

#include "merge/items/Item.h"

class MergableDemo : public Item {};
