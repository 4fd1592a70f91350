<?php
include 'sub/b.php';
require_once("sub\c.php");
include 'missing.php';
include 'sub/b.php';
include $file;
include 'x.php'; require 'y.php';
include_once 'sub/b.php' . $suffix;
function main() {}
