// Shows the share, permission or review dialog that is up.
#pragma once

#include "foundation/Vocabulary.h"
#include "platform/local/SystemDialogs.h"

namespace content {

class SystemDialogView : public Component {
public:
    void Build();

private:
    void OnUpdate() override;

    void Open(const platform::SystemDialog& dialog);

    Ref<RectObject> screen;
    Ref<RectObject> panel;
    Ref<engine::Label> title;
    Ref<engine::Image> picture;
    Ref<engine::Label> text;
    Ref<engine::Label> footnote;
    Ref<engine::Label> acceptCaption;
    Ref<engine::Label> declineCaption;
    int shownNumber = -1;
};

}  // namespace content
