<?php
// Подключение к базе данных.
function db_connect($dsn, $user = 'root')
{
    return new PDO($dsn, $user);
}
