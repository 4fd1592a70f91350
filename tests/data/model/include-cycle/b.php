<?php
include 'input.php';
include 'b.php';
function inB() {}
