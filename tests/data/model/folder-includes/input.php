<?php
require_once __DIR__ . '/sub/first.php';
require_once(__DIR__ . "/sub/second.php");
include dirname(__FILE__) . '/sub/third.php';
include_once (dirname(__DIR__) . '/folder-includes/lib/fourth.php');
require __DIR__ . '/sub/' . $name . '.php';
require __DIR__ . $name;
require_once __DIR__ . '/sub/missing.php';
require_once __DIR__ . '/sub/first.php';
function main() {}
