#pragma once

// Enough for a header that only keeps `Ref`s to elements.

namespace rt::ui {

class Area;
class Box;
class Button;
class Canvas;
class Grid;
class Group;
class Image;
class Label;
class Likeness;
class ScrollView;
class Stack;
class TextField;
class Toggle;

}  // namespace rt::ui
