<?php
require_once dirname(__DIR__) . '/lib/fourth.php';
function first() {}
