#pragma once

#include "Prelude.h"

/// The editor of the player's signature: a wrapped text, which an edit box replaces while it is typed.
class EditBoxNew : public Node, public EditBoxDelegate {
public:
    static EditBoxNew* create() { return make<EditBoxNew>(); }
    void setEditBox(Size size, std::string_view background, int maxLength, int fontSize);

    void editBoxEditingDidBegin(EditBox*) override;
    void editBoxTextChanged(EditBox*, const std::string& text) override;
    void editBoxEditingDidEnd(EditBox*) override;

private:
    void showSignature();

    EditBox* box_ = nullptr;
    Label* display_ = nullptr;
};
