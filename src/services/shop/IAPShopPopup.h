// The popup that hosts the shop's list.
#pragma once

#include "ui/popups/UIPopup.h"

class IAPShopPopup : public UIPopup {};
