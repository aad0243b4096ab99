#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

class Button1;

/// The option grid of the profile form. Rows go upwards from the origin.
class CheckSetInfo : public Node {
public:
    static constexpr int kMonthTag = 101;
    static constexpr int kDayTag = 102;
    static constexpr int kAgeTag = 103;

    static CheckSetInfo* create() { return make<CheckSetInfo>(); }

    Button1* addButton1(std::string_view name, Size size, bool fromFrame);
    /// A picture on the stretched `scaleBackName`; a frame or a file (`fromFrame`), found by its name either way.
    Button1* addScaleButton1(std::string_view pictureName, Size size, float scale, bool fromFrame = true);
    void clickFun(Button1* button);
    int getCurrentIndex() const { return currentIndex; }
    /// A background whose left middle is the origin.
    void setBackS9(std::string_view name, Size size);
    void setBrithdayEditBox(std::string_view backFrame, Size size, Point monthAt, Point dayAt);
    void setEditAgeBox(std::string_view backFrame, Size size, Point at);

    std::vector<Button1*> buttons;
    engine::OptionalArgument<Button1*> callback;
    int currentIndex = 0;
    std::string scaleBackName;
    int columns = 5;
    float xOrigin = 0;
    float yOffset = 0;
    float xGap = 0;
    float yGap = 0;
    NineSlice* background = nullptr;
    EditBox* monthBox = nullptr;
    EditBox* dayBox = nullptr;
    EditBox* ageBox = nullptr;

private:
    Point nextPlace(Size size) const;
    Button1* enlist(Button1* button);
    EditBox* addNumberBox(std::string_view backFrame, Size size, Point at, int digits, int tag);
};
