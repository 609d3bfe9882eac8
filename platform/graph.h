// The graphics surface both programs draw on: 640 x 350 pixels, 16 EGA colours, two pages.
// The operation names and argument orders are those of the old graphics library the programs
// were written against; coordinates are relative to the current viewport, clipping is always on.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;

// The sixteen EGA colours by their index. A plain enum, so that a name goes wherever the
// drawing operations take a colour number, and colour numbers kept as table data still mix.
enum Color : int {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGray,
  kDarkGray,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

// Driver and mode numbers the programs pass to InitGraph.
constexpr int kEgaDriver = 3;
constexpr int kEgaHiMode = 1;

// Fill patterns in use.
constexpr int kEmptyFill = 0;
constexpr int kSolidFill = 1;
constexpr int kXHatchFill = 8;
constexpr int kInterleaveFill = 9;
constexpr int kCloseDotFill = 11;

// Line styles and widths.
constexpr int kSolidLine = 0;
constexpr int kDottedLine = 1;
constexpr int kNormWidth = 1;
constexpr int kThickWidth = 3;

// Text fonts: 0 the 8 x 8 bitmap font, then the stroked ones.
constexpr int kDefaultFont = 0;
constexpr int kTriplexFont = 1;
constexpr int kSmallFont = 2;
constexpr int kSansSerifFont = 3;
constexpr int kHorizDir = 0;

struct ViewPortType {
  int x1, y1, x2, y2;
  bool clip;
};

struct FillSettingsType {
  int pattern;
  int color;
};

struct ArcCoordsType {
  int x, y;            // centre
  int xstart, ystart;  // point at the start angle
  int xend, yend;      // point at the end angle
};

struct PointType {
  int x, y;
};

// Opens the graphics screen (both pages cleared, defaults restored). GraphResult tells
// whether it worked: 0 yes, anything else means no screen could be had.
void InitGraph(int driver, int mode, std::string_view driverPath);
int GraphResult();
// Back to the 80 x 25 text screen.
void CloseGraph();
bool GraphicsOpen();

void ClearDevice();  // active page to the background colour, viewport reset to the screen
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void GetViewSettings(ViewPortType& view);
void ClearViewPort();  // viewport to the background colour, current position to (0, 0)

void SetColor(int color);
int GetColor();
void SetBkColor(int color);
int GetBkColor();

void SetLineStyle(int style, unsigned pattern, int thickness);
void SetFillStyle(int pattern, int color);
void GetFillSettings(FillSettingsType& fill);

void MoveTo(int x, int y);
void LineTo(int x, int y);
int GetX();
int GetY();

void PutPixel(int x, int y, int color);
int GetPixel(int x, int y);  // colour at a viewport position of the active page, 0 outside

void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
void Arc(int x, int y, int startAngle, int endAngle, int radius);
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void DrawPoly(int numPoints, const PointType* points);
void GetArcCoords(ArcCoordsType& arc);

void Bar(int x1, int y1, int x2, int y2);
void FillEllipse(int x, int y, int xRadius, int yRadius);
void FillPoly(int numPoints, const PointType* points);
void FloodFill(int x, int y, int border);

void SetTextStyle(int font, int direction, int charSize);
void OutTextXY(int x, int y, std::string_view text);  // code page 866 bytes
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

void SetActivePage(int page);
void SetVisualPage(int page);

// The window's icon, cut out of what has been drawn: the emblem inside the box (viewport
// coordinates, active page) that stands on the background colour given. The first call in a
// window sets it; without a window nothing happens.
void UseAsWindowIcon(int x1, int y1, int x2, int y2, int background);

}  // namespace platform
