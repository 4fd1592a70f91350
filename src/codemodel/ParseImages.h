#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// ImgParse: the 16 x 16 pictures of code elements, indexed by kind: 0 group, 1 include,
// 2 class, 3 constant, variable or property, 4 function or method, 5 keyword, 6 and 7 spare,
// 8 interface, 9 trait, 10 enum, 11 local variable.
const QList<QPixmap>& ImgParse();
// The same pictures as icons made once, which every node of a tree shares.
const QList<QIcon>& ImgParseIcons();

// The picture drawn in the bottom right corner of the hint windows.
const QPixmap& HintCornerPicture();
