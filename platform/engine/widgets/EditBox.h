#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    /// Follows every end of editing, whether by the return key or by a touch elsewhere.
    virtual void editBoxReturn(EditBox*) {}
};

/// A line of typed text, anchored at its centre. A tap gives it the keyboard.
class EditBox : public Node {
public:
    /// `SingleLine`: any letters, the return key ends the editing (a box here always holds one line).
    enum class InputMode { Any, Numeric, SingleLine };
    /// The caption of the keyboard's return key; a host without a keyboard of its own may ignore it.
    enum class ReturnType { Default, Done, Send, Search, Go };

    /// With an empty picture name it has no background.
    static EditBox* create(Size size, std::string_view background = {}) { return make<EditBox>(size, background); }
    bool init(Size size, std::string_view background = {});

    /// The delegate is the box's ancestor, or otherwise outlives it.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    void setText(std::string_view text);
    const std::string& getText() const { return text_; }
    void setPlaceholder(std::string_view text);
    void setPlaceholderColor(Color color);
    void setFont(std::string_view font, float size);
    void setFontColor(Color color);
    /// In letters; 0 for no limit.
    void setMaxLength(size_t letters) { maxLength_ = letters; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    InputMode getInputMode() const { return mode_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    void setEnabled(bool enabled);

    // The keyboard's side
    static EditBox* focused();
    void beginEditing();
    void endEditing();
    void insertText(std::string_view typed);
    void deleteBackward();

    void onExit() override;

private:
    void refresh();
    void changeTo(std::string_view text);

    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    size_t maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    ReturnType returnType_ = ReturnType::Default;
    bool enabled_ = true;
    Label* label_ = nullptr;
    Label* placeholder_ = nullptr;
    Node* caret_ = nullptr;
};

}  // namespace engine
