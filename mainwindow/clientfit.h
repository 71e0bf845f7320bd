#pragma once

class QMainWindow;

// Lays the controls of the window's client area out for the size it has, when they reach past it:
// the Chinese edition's window, made 50 pixels shorter after scaling, would otherwise cut off the
// lower part of every view. A control that reaches past the bottom gets shorter, and so do the
// controls anchored to its bottom edge (the chart areas of the views); a control whose contents no
// longer fit draws them closer together (the rows of the side panels). A control that reaches
// past the right edge gets narrower.
void FitClientArea(QMainWindow& window);
