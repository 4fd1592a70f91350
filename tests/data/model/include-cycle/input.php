<?php
include 'b.php';
include './b.php';
include 'input.php';
function inInput() {}
