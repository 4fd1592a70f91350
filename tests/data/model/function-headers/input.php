<?php
function&ref() {}
function(
$f = function ($x) { return $x; };
function &byref() { return $GLOBALS; }
function & spacedRef(array &$a) { return $a; }
function	tabbed() {}
function
nextline() {}
use function App\helper;
function   spaced   ($a) {}
function noparens {}
function last() {}
