<?php
NameSpace App\Models;
USE Foo\Bar AS Baz;
REQUIRE_ONCE 'lib.php';
Include_Once "other.php";
ABSTRACT CLASS Shape EXTENDS Base IMPLEMENTS Countable {
    CONST SIDES = 4;
    PUBLIC FUNCTION __construct(Protected int $x, PRIVATE READONLY string $y = 'a') {}
    PUBLIC STATIC FUNCTION Area($w, $h = 2) { ReTurn $w * $h; }
    Private Function CircleArea($r) { RETURN 3.14 * $r; }
}
INTERFACE Drawable { FUNCTION Draw(); }
TRAIT Named { Function name() { return 'x'; } }
ENUM Suit: string { CASE Hearts = 'H'; }
/* ёж */Function make_fn($a) { $f = FN($x) => $x; Return $f; }
$Anon = Function ($q) USE ($f) { RETURN $q; };
DEFINE('CONSTANT_ONE', 1);
Const TOP = 2;
